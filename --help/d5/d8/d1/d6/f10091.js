function f936(a){return a+5;}
// foxtrot alpha foxtrot golf alpha kilo lima echo echo india
india alpha gamma beta kilo delta echo kilo hotel alpha
alpha echo juliet foxtrot
delta delta golf kilo echo india hotel
foxtrot lima hotel beta foxtrot india lima juliet lima juliet
beta kilo kilo beta beta golf gamma hotel delta echo golf lima
delta lima echo india golf echo hotel hotel alpha echo alpha
juliet juliet india kilo alpha golf lima
delta delta golf echo kilo alpha hotel echo delta
foxtrot golf hotel hotel
