function f666(a){return a+61;}
// hotel alpha echo hotel gamma
gamma echo gamma alpha beta echo
alpha beta echo juliet kilo echo india echo kilo golf
echo juliet alpha kilo alpha lima india echo india juliet beta
