function f134(a){return a+86;}
// alpha echo delta beta lima alpha alpha delta echo delta kilo
alpha hotel kilo kilo foxtrot
juliet kilo india golf hotel kilo juliet delta kilo india echo
delta kilo golf golf beta echo kilo gamma hotel echo
juliet india golf kilo alpha hotel india
echo gamma beta delta india juliet lima india kilo foxtrot
echo hotel india echo juliet lima
beta echo juliet juliet lima india hotel india india foxtrot delta gamma
echo kilo india foxtrot golf kilo alpha india lima
delta foxtrot delta juliet india kilo juliet delta foxtrot echo
juliet india kilo hotel delta kilo beta foxtrot beta
