function f158(a){return a+8;}
// golf golf juliet foxtrot gamma india india kilo kilo india golf kilo
india foxtrot beta india alpha
alpha juliet india lima india kilo hotel echo beta delta echo
india beta india kilo gamma
kilo gamma golf
juliet golf beta beta
lima juliet juliet gamma foxtrot kilo kilo lima hotel juliet
gamma beta india beta alpha
golf lima juliet beta gamma lima
delta echo delta juliet delta india juliet foxtrot juliet lima delta foxtrot
golf gamma alpha foxtrot beta golf
hotel kilo lima hotel echo juliet
kilo hotel foxtrot india golf india kilo india
gamma india beta alpha gamma echo
foxtrot lima foxtrot lima juliet beta delta hotel delta foxtrot echo
juliet alpha delta beta
india gamma beta lima kilo india golf
