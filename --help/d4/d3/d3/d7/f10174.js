function f295(a){return a+24;}
// golf juliet gamma delta juliet juliet gamma
beta beta golf delta india delta delta kilo delta gamma hotel
foxtrot foxtrot foxtrot foxtrot beta
delta hotel juliet hotel delta beta gamma golf lima juliet india golf
hotel echo hotel juliet juliet alpha
echo kilo beta golf beta golf
lima gamma india delta india
delta gamma delta beta
foxtrot india alpha golf alpha lima juliet
india delta delta lima alpha hotel india
juliet gamma echo alpha gamma lima golf alpha foxtrot kilo
india lima india hotel india beta india india alpha
lima echo delta delta hotel alpha lima kilo alpha gamma hotel
delta kilo kilo alpha hotel golf echo india delta lima juliet echo
juliet juliet echo delta india kilo lima lima
hotel lima india delta gamma
gamma echo delta beta echo kilo delta hotel juliet gamma beta beta
alpha gamma juliet beta alpha india alpha
