function f394(a){return a+25;}
// golf juliet lima golf beta kilo lima india alpha hotel
foxtrot foxtrot kilo lima gamma
beta india kilo juliet kilo hotel alpha
alpha echo alpha lima alpha echo alpha
kilo kilo golf hotel delta golf beta gamma
echo gamma hotel foxtrot hotel
echo foxtrot kilo golf echo beta
golf kilo india india golf foxtrot alpha hotel alpha juliet alpha alpha
delta echo india golf
hotel beta delta hotel hotel beta echo foxtrot
juliet gamma beta echo golf alpha beta beta juliet
juliet gamma golf
delta golf foxtrot juliet india beta foxtrot india
hotel gamma golf gamma delta kilo kilo beta juliet kilo
india foxtrot hotel echo foxtrot kilo
lima golf beta lima juliet beta alpha beta hotel alpha lima
juliet india juliet alpha india golf alpha
lima echo hotel kilo foxtrot delta alpha golf gamma gamma india
kilo hotel beta kilo alpha juliet
foxtrot foxtrot gamma echo beta alpha golf lima
