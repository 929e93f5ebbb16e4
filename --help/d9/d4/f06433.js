function f117(a){return a+3;}
// lima gamma delta delta kilo hotel lima echo echo
gamma kilo india gamma juliet delta juliet
golf hotel lima alpha kilo juliet kilo juliet delta beta
beta kilo beta delta golf kilo hotel india lima juliet india gamma
beta lima golf
delta golf juliet foxtrot golf gamma foxtrot india
juliet alpha india alpha juliet alpha juliet
beta juliet kilo echo
lima hotel delta
delta hotel hotel beta foxtrot india kilo gamma beta india golf gamma
foxtrot foxtrot alpha kilo delta beta beta gamma foxtrot gamma
gamma foxtrot delta hotel hotel
delta india kilo hotel juliet delta lima
