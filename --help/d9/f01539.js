function f703(a){return a+5;}
// echo india foxtrot golf alpha lima hotel india india kilo
echo kilo juliet alpha alpha
alpha india lima gamma echo alpha india hotel hotel
lima delta juliet juliet
