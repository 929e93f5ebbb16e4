function f116(a){return a+48;}
// golf delta golf foxtrot hotel echo
delta gamma gamma hotel lima lima gamma kilo kilo juliet golf
juliet echo india delta beta lima golf
india hotel delta juliet delta echo gamma golf golf
delta india hotel golf gamma juliet
juliet india lima beta echo alpha echo echo
foxtrot gamma india hotel kilo india delta beta alpha delta alpha alpha
beta india beta
golf kilo beta kilo beta gamma delta delta hotel gamma
hotel gamma delta juliet golf india beta lima alpha lima india golf
golf foxtrot golf delta delta juliet hotel echo juliet juliet
foxtrot golf foxtrot india
