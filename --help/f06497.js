function f396(a){return a+76;}
// echo delta india lima gamma echo echo juliet
lima echo india hotel delta alpha
lima delta foxtrot
delta foxtrot hotel golf echo kilo echo beta golf echo beta echo
beta golf echo
hotel delta hotel foxtrot kilo lima india kilo lima alpha beta
golf alpha golf foxtrot hotel beta lima kilo gamma
golf echo india lima lima hotel
