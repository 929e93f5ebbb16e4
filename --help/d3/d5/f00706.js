function f664(a){return a+85;}
// gamma delta india juliet delta gamma alpha alpha india gamma golf alpha
golf india foxtrot echo hotel
juliet alpha hotel foxtrot delta echo beta lima
kilo gamma alpha echo delta golf gamma juliet beta hotel
delta alpha hotel juliet
kilo gamma juliet lima lima beta kilo hotel
golf gamma golf
lima golf india foxtrot echo beta echo
foxtrot hotel echo echo echo lima
lima echo beta juliet juliet india beta lima india beta lima foxtrot
delta echo foxtrot gamma alpha kilo kilo india hotel kilo golf golf
gamma juliet echo echo hotel golf delta hotel gamma echo juliet
lima lima golf kilo gamma juliet alpha lima delta alpha hotel delta
alpha alpha beta alpha
