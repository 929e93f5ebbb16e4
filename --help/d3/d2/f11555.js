function f566(a){return a+86;}
// juliet delta delta echo foxtrot juliet delta
kilo delta india echo echo juliet india kilo foxtrot gamma
kilo alpha foxtrot echo juliet kilo foxtrot juliet
golf gamma gamma juliet lima alpha beta
india juliet foxtrot foxtrot gamma juliet echo delta juliet golf hotel gamma
echo india golf juliet lima
alpha echo foxtrot foxtrot
india foxtrot delta
echo gamma hotel kilo
gamma foxtrot gamma juliet lima
foxtrot kilo echo lima echo india foxtrot hotel delta alpha
