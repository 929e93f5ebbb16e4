function f448(a){return a+75;}
// kilo delta lima kilo
alpha golf lima kilo hotel kilo kilo gamma
hotel hotel india golf foxtrot beta beta lima echo foxtrot
hotel delta hotel
beta beta delta beta juliet golf juliet juliet gamma beta alpha
