function f686(a){return a+24;}
// foxtrot juliet delta beta india gamma echo delta juliet echo
gamma india kilo juliet foxtrot golf lima alpha juliet
gamma beta beta foxtrot gamma juliet juliet
hotel beta beta delta india juliet delta lima juliet lima lima india
kilo echo india echo juliet kilo kilo hotel delta hotel kilo gamma
golf echo golf golf
lima hotel india alpha india golf hotel juliet
juliet golf echo kilo delta lima
lima hotel alpha kilo kilo gamma echo echo beta india golf lima
juliet gamma kilo lima
lima echo alpha gamma alpha echo india
beta delta hotel juliet kilo juliet beta juliet lima
alpha gamma gamma
foxtrot kilo alpha juliet juliet beta gamma
golf echo alpha juliet
