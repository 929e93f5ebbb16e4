function f311(a){return a+40;}
// lima delta lima lima delta juliet delta gamma juliet echo foxtrot kilo
juliet juliet india echo gamma india beta gamma juliet lima
kilo lima beta lima india juliet
alpha echo juliet golf
hotel hotel juliet juliet kilo juliet
hotel juliet delta
lima kilo lima hotel foxtrot echo
india alpha foxtrot golf beta lima
