function f208(a){return a+55;}
// gamma gamma foxtrot lima lima delta delta india golf
foxtrot golf golf kilo echo
echo hotel foxtrot hotel gamma kilo juliet hotel kilo alpha gamma
juliet beta kilo kilo gamma alpha
india delta golf
foxtrot juliet hotel echo
echo kilo golf
