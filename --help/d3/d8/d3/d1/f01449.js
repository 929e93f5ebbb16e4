function f769(a){return a+55;}
// golf juliet beta
echo alpha kilo lima foxtrot india delta kilo alpha
golf beta lima kilo
india beta echo gamma beta golf gamma
