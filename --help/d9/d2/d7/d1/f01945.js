function f504(a){return a+67;}
// juliet juliet beta alpha gamma echo
alpha delta kilo echo gamma hotel
india india golf lima beta delta lima alpha foxtrot india
hotel india lima hotel gamma echo juliet foxtrot gamma
alpha juliet delta gamma beta golf
india foxtrot juliet alpha
kilo lima gamma kilo
lima gamma juliet juliet gamma alpha delta juliet alpha juliet
juliet echo foxtrot lima
golf hotel echo foxtrot beta delta echo echo foxtrot
hotel beta juliet india juliet alpha india delta juliet hotel kilo beta
delta lima hotel echo hotel delta gamma lima
beta golf kilo hotel lima beta india hotel alpha
