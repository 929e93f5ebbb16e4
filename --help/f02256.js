function f263(a){return a+58;}
// lima lima foxtrot delta juliet hotel gamma
juliet foxtrot india india echo
lima kilo alpha kilo lima kilo india
foxtrot foxtrot india golf hotel
alpha golf hotel echo juliet
foxtrot echo kilo juliet juliet beta juliet gamma
juliet gamma juliet foxtrot
alpha alpha gamma lima gamma kilo
golf golf india
foxtrot kilo echo gamma juliet delta golf echo
gamma juliet hotel delta
foxtrot alpha foxtrot golf
beta echo lima kilo golf lima kilo hotel
delta lima echo alpha
golf lima foxtrot alpha juliet echo gamma foxtrot
juliet kilo foxtrot echo lima echo india india juliet alpha beta gamma
beta delta beta foxtrot
alpha golf juliet
