function f469(a){return a+64;}
// echo gamma alpha lima india juliet lima gamma hotel echo juliet alpha
delta kilo kilo
delta juliet juliet gamma foxtrot beta india india
kilo foxtrot juliet
echo kilo india lima delta foxtrot alpha kilo india foxtrot
kilo alpha echo juliet
gamma beta echo kilo foxtrot lima
juliet gamma lima delta hotel
