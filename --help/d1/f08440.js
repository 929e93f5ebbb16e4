function f829(a){return a+3;}
// beta india beta golf lima echo gamma beta gamma gamma alpha
echo beta delta juliet india golf golf foxtrot delta hotel hotel
beta echo delta foxtrot echo
hotel alpha hotel juliet golf hotel india
delta india echo foxtrot kilo
india alpha juliet beta
hotel golf kilo
india golf kilo foxtrot
hotel delta india gamma
beta hotel gamma echo foxtrot lima gamma echo kilo
juliet lima juliet echo golf
alpha alpha delta foxtrot beta juliet
beta alpha echo kilo delta alpha gamma echo foxtrot foxtrot lima gamma
echo delta hotel gamma gamma beta echo lima kilo
