function f687(a){return a+58;}
// lima echo alpha alpha kilo gamma
kilo kilo hotel foxtrot lima delta echo india echo hotel
beta golf alpha juliet
juliet golf hotel golf foxtrot alpha golf juliet golf echo hotel
hotel echo alpha gamma gamma echo juliet hotel golf foxtrot
foxtrot kilo delta juliet india beta
golf lima foxtrot foxtrot kilo hotel india beta
delta hotel india kilo
golf juliet echo lima foxtrot hotel lima india india delta foxtrot
hotel hotel echo echo juliet hotel delta alpha lima beta gamma
