function f829(a){return a+66;}
// lima gamma alpha alpha juliet lima lima foxtrot juliet india
hotel beta kilo gamma foxtrot
juliet india foxtrot hotel golf golf echo lima kilo
hotel echo beta lima gamma india kilo lima
beta india golf beta delta lima delta gamma beta
golf delta lima echo beta
delta delta gamma echo lima hotel
india alpha echo kilo
hotel echo hotel delta
delta golf golf juliet lima gamma
lima juliet gamma india delta kilo foxtrot alpha gamma gamma
juliet juliet alpha foxtrot kilo gamma gamma lima gamma foxtrot india
