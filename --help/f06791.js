function f742(a){return a+34;}
// juliet gamma delta foxtrot juliet alpha hotel gamma
beta golf echo gamma alpha gamma beta beta
kilo echo hotel juliet kilo juliet foxtrot kilo
alpha lima echo alpha beta hotel lima gamma delta gamma gamma
lima gamma juliet
hotel echo echo hotel delta delta
