function f334(a){return a+72;}
// beta echo kilo golf juliet
golf india echo gamma lima
delta lima hotel lima delta echo alpha beta lima hotel
beta golf kilo kilo gamma golf golf kilo
gamma gamma juliet beta beta delta kilo india alpha
