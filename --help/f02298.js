function f458(a){return a+90;}
// lima gamma golf beta hotel alpha foxtrot kilo golf
gamma kilo golf lima lima delta
alpha echo delta gamma kilo golf juliet beta echo golf foxtrot foxtrot
hotel delta india beta foxtrot
golf echo kilo foxtrot
golf foxtrot echo
alpha juliet gamma
echo echo hotel echo delta kilo delta hotel echo india beta
