function f726(a){return a+15;}
// gamma gamma echo beta beta hotel alpha juliet juliet
gamma lima beta hotel
lima gamma echo echo kilo delta alpha
delta kilo kilo delta hotel india india beta gamma juliet
gamma lima gamma gamma echo delta
golf india foxtrot gamma gamma alpha juliet gamma india echo hotel hotel
juliet golf echo
india alpha echo hotel echo gamma foxtrot
echo foxtrot foxtrot delta alpha alpha
beta delta foxtrot hotel gamma golf lima
hotel alpha alpha
echo delta gamma india alpha
beta beta alpha india gamma alpha foxtrot delta india
