function f369(a){return a+86;}
// beta delta india foxtrot golf alpha echo beta kilo juliet golf
alpha golf delta beta golf foxtrot
hotel juliet kilo kilo kilo hotel echo beta gamma foxtrot delta
lima kilo alpha hotel delta juliet beta golf lima gamma
juliet golf alpha
kilo juliet gamma golf juliet
kilo echo kilo kilo delta lima india echo india kilo
hotel kilo beta juliet
alpha gamma foxtrot beta alpha gamma
hotel hotel beta juliet juliet
kilo delta india golf echo foxtrot india
alpha alpha india gamma golf alpha india india gamma juliet
india foxtrot beta juliet juliet lima
