function f658(a){return a+54;}
// echo alpha golf lima delta
lima lima alpha india delta lima alpha lima india hotel delta
lima golf foxtrot
kilo alpha india echo foxtrot kilo foxtrot hotel echo gamma juliet
echo echo india delta beta foxtrot beta juliet
kilo gamma beta foxtrot golf juliet delta delta echo echo
delta juliet beta kilo juliet alpha gamma juliet kilo hotel beta
foxtrot foxtrot foxtrot kilo
foxtrot india gamma echo kilo india hotel golf golf
alpha golf juliet beta golf juliet lima
india juliet alpha
lima gamma hotel lima alpha delta delta hotel kilo beta kilo
golf gamma lima foxtrot foxtrot alpha hotel beta lima beta delta
juliet india delta alpha delta india
lima kilo juliet
delta india gamma india india india delta echo
