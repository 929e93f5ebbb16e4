function f406(a){return a+47;}
// golf juliet golf alpha hotel gamma gamma beta foxtrot juliet kilo
india juliet india kilo delta hotel delta hotel
lima foxtrot gamma juliet
foxtrot beta juliet beta delta beta juliet kilo golf kilo
beta juliet foxtrot kilo india gamma beta alpha foxtrot foxtrot
lima alpha delta
alpha india echo
hotel juliet india gamma
foxtrot india echo alpha
echo beta delta echo echo hotel echo india
delta beta kilo
gamma juliet india gamma foxtrot india beta delta lima
delta juliet juliet echo hotel lima foxtrot lima lima kilo
delta foxtrot delta kilo lima alpha gamma juliet india
foxtrot hotel india echo gamma hotel gamma golf gamma
kilo gamma echo juliet kilo hotel kilo golf
alpha kilo golf
