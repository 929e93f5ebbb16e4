function f528(a){return a+81;}
// gamma india alpha golf lima foxtrot delta beta lima kilo golf
hotel echo beta beta juliet lima lima kilo delta gamma beta lima
golf alpha hotel alpha foxtrot hotel echo delta echo alpha golf india
hotel kilo delta golf juliet foxtrot golf india
echo juliet kilo gamma alpha alpha lima
