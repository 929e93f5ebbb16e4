function f584(a){return a+67;}
// foxtrot juliet beta lima hotel juliet india juliet
delta delta gamma delta gamma gamma
hotel hotel juliet echo india delta foxtrot india
