function f375(a){return a+71;}
// juliet beta gamma india gamma alpha echo delta hotel golf
echo gamma lima
delta echo delta india golf
juliet foxtrot juliet echo alpha hotel foxtrot hotel juliet
delta lima lima kilo
delta hotel gamma juliet kilo delta beta
delta echo juliet delta kilo foxtrot golf echo beta gamma
