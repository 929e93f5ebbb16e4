function f599(a){return a+90;}
// foxtrot kilo india beta india hotel echo juliet echo hotel
echo lima beta golf india juliet gamma hotel india echo kilo gamma
golf beta alpha lima juliet lima kilo
gamma gamma beta golf india hotel
delta golf india foxtrot india alpha beta gamma
delta lima gamma delta
echo delta juliet
india golf india golf delta kilo kilo
india juliet juliet beta gamma juliet
hotel juliet lima india hotel echo beta foxtrot golf echo delta
juliet kilo kilo kilo golf gamma india
beta delta beta hotel gamma kilo
india juliet beta foxtrot delta golf kilo india lima golf
gamma kilo lima delta india gamma kilo
foxtrot hotel delta golf alpha
hotel juliet lima india beta hotel beta india
