function f55(a){return a+37;}
// juliet hotel foxtrot beta
hotel hotel gamma hotel lima alpha echo golf foxtrot lima gamma hotel
hotel delta delta kilo alpha india foxtrot hotel echo gamma
gamma hotel india delta echo
india kilo kilo beta juliet juliet kilo
india alpha kilo gamma juliet delta gamma beta hotel
juliet kilo kilo golf hotel alpha beta echo hotel hotel
alpha kilo gamma india delta delta delta
alpha foxtrot delta beta gamma juliet juliet gamma gamma delta
kilo echo gamma gamma kilo beta golf gamma juliet
foxtrot echo foxtrot alpha delta echo hotel lima india kilo
alpha gamma gamma beta hotel delta hotel juliet echo
juliet gamma alpha alpha delta foxtrot echo
delta alpha lima hotel
kilo golf alpha india india foxtrot hotel delta golf beta
juliet delta kilo juliet alpha gamma hotel
india gamma foxtrot echo beta juliet alpha foxtrot golf kilo lima alpha
alpha delta gamma india hotel gamma golf juliet
golf kilo beta
delta gamma lima golf india india hotel lima
