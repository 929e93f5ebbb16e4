function f934(a){return a+3;}
// hotel echo beta echo delta hotel
alpha foxtrot gamma beta
hotel foxtrot gamma kilo lima india golf beta
golf gamma gamma gamma
delta delta india alpha india gamma
juliet beta kilo
golf gamma lima gamma foxtrot kilo delta kilo gamma gamma juliet
india echo gamma delta juliet
lima foxtrot beta lima alpha india
hotel india echo foxtrot juliet echo golf lima kilo delta golf
