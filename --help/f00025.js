function f974(a){return a+20;}
// golf gamma golf echo
delta alpha golf kilo alpha gamma juliet lima hotel delta foxtrot
hotel golf india golf echo hotel echo delta foxtrot alpha juliet
alpha golf beta golf beta beta delta lima golf gamma beta foxtrot
golf lima hotel foxtrot kilo echo juliet india golf
hotel hotel kilo juliet foxtrot delta golf kilo foxtrot india beta
delta lima lima echo
hotel gamma beta
india beta echo gamma alpha india delta hotel alpha
lima alpha golf kilo lima alpha
hotel beta kilo india beta india beta kilo gamma lima
juliet alpha foxtrot kilo india kilo india foxtrot beta kilo alpha foxtrot
juliet kilo india
india juliet juliet delta echo delta
foxtrot gamma lima delta lima delta kilo delta
juliet foxtrot delta juliet delta
kilo echo juliet golf hotel gamma hotel beta delta juliet lima foxtrot
kilo hotel echo
alpha india gamma
