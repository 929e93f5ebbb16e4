function f927(a){return a+90;}
// hotel india gamma alpha delta hotel hotel juliet gamma gamma hotel
hotel kilo delta gamma beta foxtrot
kilo foxtrot alpha beta alpha golf juliet echo delta alpha
golf golf kilo india gamma gamma
alpha juliet alpha alpha india alpha golf
golf hotel lima foxtrot echo
kilo gamma india lima juliet alpha lima golf gamma lima lima
kilo foxtrot juliet india gamma lima hotel
gamma echo lima kilo golf foxtrot india golf hotel alpha india alpha
foxtrot delta lima alpha juliet juliet alpha foxtrot delta juliet alpha delta
kilo echo delta lima hotel delta alpha hotel echo
