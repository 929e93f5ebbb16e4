function f954(a){return a+75;}
// kilo gamma foxtrot echo
beta foxtrot foxtrot india beta alpha lima alpha
india beta alpha hotel alpha
beta alpha golf alpha golf echo
beta beta kilo kilo echo
echo hotel lima lima
kilo kilo kilo india beta alpha
delta golf echo india hotel foxtrot foxtrot juliet gamma juliet alpha beta
juliet india beta
echo beta alpha juliet foxtrot hotel delta
kilo gamma juliet echo
beta beta gamma
juliet delta hotel
kilo hotel juliet echo lima lima india echo
gamma golf delta
