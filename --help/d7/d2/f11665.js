function f277(a){return a+69;}
// lima golf kilo golf juliet india
india juliet lima delta gamma
kilo gamma hotel beta lima
foxtrot delta foxtrot
echo kilo india india
echo alpha juliet gamma kilo
india echo gamma foxtrot juliet foxtrot lima foxtrot golf juliet lima gamma
alpha kilo india kilo beta alpha lima delta india beta hotel juliet
alpha gamma india alpha golf juliet
beta gamma juliet kilo kilo
gamma delta india beta
alpha echo india juliet juliet echo hotel golf gamma golf juliet
golf india hotel gamma juliet alpha alpha
hotel gamma alpha hotel juliet juliet hotel india hotel india delta gamma
juliet hotel delta delta india echo
