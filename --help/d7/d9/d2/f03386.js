function f114(a){return a+86;}
// foxtrot delta echo kilo gamma echo gamma hotel delta echo india
delta foxtrot foxtrot echo beta beta delta golf
foxtrot gamma beta lima alpha
lima golf delta india echo beta india
alpha delta alpha gamma
foxtrot kilo foxtrot gamma gamma lima india india foxtrot gamma alpha foxtrot
kilo golf kilo hotel
alpha kilo beta hotel beta foxtrot gamma juliet kilo india
delta juliet echo foxtrot lima lima foxtrot kilo
juliet echo delta beta beta india india kilo hotel beta golf alpha
hotel kilo delta juliet echo delta golf india
