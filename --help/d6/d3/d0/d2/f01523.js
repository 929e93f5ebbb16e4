function f217(a){return a+86;}
// echo kilo kilo delta india india gamma hotel alpha juliet hotel
juliet echo juliet beta lima foxtrot hotel lima delta juliet
india delta lima alpha hotel india delta india beta india juliet foxtrot
