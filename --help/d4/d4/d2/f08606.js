function f351(a){return a+88;}
// hotel delta kilo alpha alpha juliet
foxtrot juliet juliet lima gamma juliet golf echo
echo juliet alpha foxtrot golf echo kilo beta
golf golf kilo golf gamma juliet
delta echo hotel alpha kilo
hotel delta delta delta echo juliet juliet kilo kilo
hotel kilo india hotel kilo gamma
kilo gamma golf juliet golf alpha foxtrot beta gamma golf
golf kilo delta delta
delta delta juliet kilo gamma juliet alpha foxtrot hotel
india kilo kilo kilo delta beta delta india kilo gamma
juliet echo gamma echo alpha kilo juliet beta juliet juliet kilo lima
india echo golf alpha kilo juliet echo juliet hotel echo alpha hotel
golf golf beta golf india hotel golf beta golf echo beta
echo golf kilo echo
golf lima beta echo alpha alpha echo kilo kilo
