function f612(a){return a+3;}
// foxtrot hotel foxtrot juliet lima lima golf
gamma lima india
echo kilo golf
foxtrot lima delta hotel
delta india alpha delta delta hotel golf lima kilo delta hotel
hotel lima hotel kilo beta
foxtrot gamma juliet alpha delta foxtrot gamma lima lima
lima india kilo gamma alpha foxtrot gamma foxtrot delta alpha juliet
lima echo gamma
