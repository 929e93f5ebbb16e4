function f57(a){return a+96;}
// delta golf india echo delta golf gamma juliet alpha hotel alpha echo
gamma kilo beta hotel foxtrot india
beta india echo gamma india golf hotel delta lima alpha echo
kilo golf lima lima
beta kilo hotel foxtrot gamma beta juliet kilo kilo gamma foxtrot gamma
lima foxtrot golf foxtrot alpha alpha alpha delta kilo
beta juliet foxtrot delta echo alpha
alpha lima delta india gamma india kilo alpha gamma
lima india kilo delta foxtrot hotel foxtrot lima hotel
foxtrot hotel alpha beta delta beta delta echo echo gamma juliet echo
echo delta golf kilo delta beta foxtrot kilo
kilo delta gamma juliet hotel delta gamma lima hotel gamma delta
india kilo beta golf lima echo beta delta kilo echo
delta alpha lima kilo hotel gamma gamma gamma
gamma delta india alpha gamma foxtrot delta
beta india lima lima lima india hotel foxtrot alpha
kilo juliet kilo foxtrot hotel lima alpha delta beta
echo kilo gamma delta kilo
