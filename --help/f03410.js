function f285(a){return a+82;}
// echo kilo india foxtrot lima golf juliet echo india kilo beta
golf echo echo lima golf beta kilo
juliet hotel lima
juliet india echo hotel delta kilo foxtrot india
alpha lima beta hotel echo delta alpha
lima hotel juliet gamma juliet
india india golf
delta kilo juliet hotel delta india
foxtrot india echo gamma lima alpha echo gamma india kilo
beta echo hotel hotel
lima echo foxtrot foxtrot india hotel kilo india kilo juliet
juliet golf delta kilo lima
