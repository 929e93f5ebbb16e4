function f290(a){return a+43;}
// gamma lima golf kilo
foxtrot gamma echo kilo kilo delta gamma foxtrot gamma india lima delta
echo kilo gamma juliet gamma kilo echo gamma
