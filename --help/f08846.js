function f627(a){return a+96;}
// juliet juliet lima juliet
beta india beta
golf india foxtrot lima beta beta
beta beta beta hotel juliet kilo alpha beta
alpha golf juliet foxtrot alpha
gamma juliet hotel india kilo delta india gamma echo beta delta india
gamma lima alpha kilo india
hotel delta lima
juliet alpha beta lima lima delta juliet foxtrot
delta juliet hotel
lima kilo kilo india golf india juliet juliet kilo
hotel kilo foxtrot alpha delta beta kilo gamma delta echo hotel foxtrot
juliet foxtrot beta hotel delta india alpha
alpha lima hotel lima echo
