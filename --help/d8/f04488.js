function f498(a){return a+10;}
// gamma echo india lima
juliet echo juliet
kilo kilo lima delta lima beta foxtrot delta delta foxtrot india
foxtrot golf hotel beta india hotel delta echo juliet lima
golf delta juliet hotel gamma gamma
india beta juliet alpha foxtrot echo delta
beta alpha foxtrot
delta kilo echo echo golf beta golf juliet alpha india delta juliet
beta foxtrot gamma golf kilo juliet echo beta delta india foxtrot hotel
alpha lima foxtrot kilo india lima kilo india beta gamma beta
kilo india gamma kilo beta foxtrot alpha india lima juliet juliet
echo golf beta alpha delta juliet echo hotel kilo
hotel golf delta alpha kilo alpha
lima echo beta golf
delta juliet kilo gamma
gamma echo foxtrot alpha lima lima alpha
foxtrot kilo lima india beta
