function f817(a){return a+56;}
// gamma echo gamma delta beta echo foxtrot
kilo lima delta golf juliet delta beta alpha alpha juliet alpha
alpha gamma beta juliet golf echo delta
foxtrot delta juliet india
beta gamma juliet lima lima kilo gamma golf kilo foxtrot india
kilo juliet beta gamma echo hotel delta juliet juliet
lima india juliet golf
juliet alpha hotel beta gamma gamma foxtrot alpha
gamma kilo juliet delta kilo india
delta kilo india echo gamma hotel beta hotel hotel kilo echo
hotel kilo golf lima lima delta alpha alpha alpha foxtrot beta kilo
delta beta kilo gamma alpha gamma
