function f527(a){return a+28;}
// india india echo echo echo juliet echo india juliet
gamma beta golf lima
gamma alpha delta echo kilo
delta lima echo juliet alpha foxtrot
gamma juliet alpha beta golf foxtrot gamma alpha alpha echo echo
gamma juliet echo alpha golf foxtrot juliet india alpha alpha echo
