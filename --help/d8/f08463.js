function f148(a){return a+11;}
// foxtrot kilo hotel kilo kilo lima alpha hotel india
hotel echo delta echo lima juliet
foxtrot beta foxtrot alpha gamma beta foxtrot
gamma beta delta beta hotel india kilo golf hotel alpha delta echo
india delta gamma juliet gamma juliet foxtrot golf echo golf hotel
kilo juliet juliet india gamma india golf kilo lima delta echo
alpha delta beta delta lima
juliet beta alpha alpha echo lima beta kilo delta india
gamma juliet kilo echo golf alpha gamma
foxtrot delta kilo lima
beta india delta alpha hotel delta beta alpha gamma beta foxtrot gamma
delta kilo foxtrot india alpha gamma foxtrot
delta india golf lima golf lima india kilo kilo juliet golf india
kilo india kilo hotel echo golf echo gamma gamma echo alpha
delta india foxtrot delta foxtrot hotel delta gamma golf india golf india
kilo juliet echo delta juliet juliet alpha
gamma hotel gamma juliet foxtrot kilo lima
india gamma india kilo delta echo gamma beta hotel
golf lima echo juliet lima foxtrot foxtrot juliet
