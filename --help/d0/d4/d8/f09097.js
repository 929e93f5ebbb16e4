function f488(a){return a+32;}
// foxtrot india alpha hotel golf alpha india
gamma juliet hotel delta india foxtrot gamma foxtrot
india beta lima juliet golf gamma golf
beta foxtrot gamma foxtrot kilo beta juliet kilo kilo
delta kilo alpha kilo foxtrot juliet
juliet lima alpha hotel alpha hotel
lima gamma juliet hotel
beta echo gamma beta juliet gamma gamma foxtrot hotel golf
foxtrot foxtrot hotel kilo lima foxtrot
golf gamma hotel lima alpha delta
kilo kilo kilo hotel echo beta gamma alpha india lima beta alpha
gamma golf india foxtrot kilo hotel india kilo echo india
lima echo lima delta kilo hotel india foxtrot golf
delta alpha juliet kilo foxtrot juliet foxtrot hotel alpha delta kilo india
juliet echo foxtrot kilo kilo india kilo foxtrot kilo
echo echo kilo lima alpha
beta golf kilo hotel hotel hotel hotel foxtrot kilo beta echo
kilo alpha lima hotel
alpha golf foxtrot echo juliet foxtrot alpha lima
