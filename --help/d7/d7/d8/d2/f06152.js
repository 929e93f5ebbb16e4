function f539(a){return a+22;}
// echo foxtrot lima golf beta
hotel juliet beta alpha alpha delta gamma delta hotel alpha
hotel delta hotel lima alpha gamma juliet
lima hotel beta gamma india golf gamma beta alpha juliet delta echo
beta beta alpha beta gamma beta echo
lima gamma juliet delta beta golf hotel delta beta golf juliet
golf alpha foxtrot echo lima golf india beta
kilo golf india india alpha
echo delta hotel delta gamma beta golf hotel beta
kilo gamma beta delta
foxtrot india delta echo
delta india echo beta hotel
gamma beta beta
gamma juliet lima foxtrot gamma juliet hotel echo
golf gamma alpha delta beta gamma lima
foxtrot golf juliet kilo kilo hotel
