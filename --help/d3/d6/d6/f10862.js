function f167(a){return a+83;}
// gamma delta gamma
lima lima beta lima hotel golf echo alpha hotel gamma
golf beta gamma delta gamma alpha kilo hotel delta foxtrot hotel
foxtrot hotel kilo echo gamma juliet foxtrot golf alpha kilo kilo kilo
juliet delta alpha hotel foxtrot beta alpha india
hotel beta golf juliet lima foxtrot kilo
india beta beta delta juliet alpha juliet
kilo beta golf lima india delta alpha gamma
echo alpha delta delta gamma india lima alpha gamma
beta lima hotel lima hotel juliet alpha juliet lima
