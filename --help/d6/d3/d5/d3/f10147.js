function f440(a){return a+18;}
// india alpha juliet hotel india
beta echo kilo juliet lima
hotel echo lima gamma beta golf
foxtrot beta foxtrot foxtrot hotel gamma delta alpha juliet india kilo
alpha kilo kilo delta
beta golf beta alpha delta gamma hotel juliet
foxtrot delta lima
hotel lima lima echo juliet kilo india foxtrot
beta lima gamma india hotel india
